/*
 * Checks that each start of the game schedules its reminders again, using the local notification
 * service. Start puts a NotificationManager with the given reminders into the scene and runs one
 * frame, and the tests then read the service's schedule through Local. The schedule outlasts
 * NewRun and is keyed by reminder id, so a new start replaces the old entry. NewRun also sets the
 * clock, on which the expected fire times depend.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/scene/Scene.h"
#include "platform/LocalServicesFixture.h"
#include "platform/notifications/LocalNotifications.h"

using namespace Vorlen;

namespace {

class NotificationManagerTest : public LocalServicesTest {
protected:
    // Each data entry pairs a title with a list of texts. Passing an empty list makes a reminder
    // with nothing to say.
    static std::shared_ptr<Notification> Reminder(int id, std::vector<Notification::Data> data = {
                                                              {"Come back!", {"The babies miss you"}}}) {
        auto reminder = std::make_shared<Notification>();
        reminder->id = id;
        reminder->channelId = "reminders";
        reminder->channelName = "Reminders";
        reminder->data = std::move(data);
        return reminder;
    }

    /// A start of the game with these reminders.
    void Start(std::vector<std::shared_ptr<Notification>> reminders) {
        // The list is assigned before the Step, so the manager has it on its first frame.
        SceneObject::Create("Notifications").Add<NotificationManager>().notifications = std::move(reminders);
        Step();
    }

    static const LocalNotifications& Local() {
        // A cast to a reference throws if the default service is of another kind, so the test
        // fails instead of reading a wrong object.
        return dynamic_cast<const LocalNotifications&>(NotificationService::Default());
    }
};

TEST_F(NotificationManagerTest, EachStartPushesTheReminderForwardWithoutDuplicating) {
    Start({Reminder(10000)});
    NewRun("2027-01-04 12:00:00");
    EXPECT_EQ(NotificationService::Default().CheckScheduledNotificationStatus(10000), NotificationStatus::Scheduled);
    Start({Reminder(10000)});

    ASSERT_EQ(Local().Schedule().size(), 1u);
    const LocalNotifications::Scheduled& entry = Local().Schedule().at(10000);
    // One day after the second start, at the same time of day; the time set by the first start is
    // gone.
    EXPECT_EQ(entry.notification.fireTime.Text(), "2027-01-05 12:00:00");
    EXPECT_EQ(entry.notification.title, "Come back!");
    EXPECT_EQ(entry.notification.text, "The babies miss you");
    EXPECT_EQ(entry.notification.smallIcon, "icon_small");
    EXPECT_EQ(entry.notification.largeIcon, "icon_large");
    // Three days of 86400 seconds, so the reminder returns every 259200 s.
    EXPECT_EQ(entry.notification.repeatSeconds, 3 * 86400);
    EXPECT_TRUE(entry.notification.autoCancel);
    EXPECT_EQ(entry.channel, "reminders");
    EXPECT_EQ(Local().Channels().at("reminders").importance, 3);

    // The schedule must reach the disk as well as memory, so the new time is looked for in the
    // file's raw text.
    const std::string kept = ReadBytes(folder / LocalFiles::kNotificationsFile);
    EXPECT_NE(kept.find(R"("fireTime":"2027-01-05 12:00:00")"), std::string::npos) << kept;
}

TEST_F(NotificationManagerTest, AReminderStillShownIsReplacedByANewOne) {
    Start({Reminder(10000)});
    NewRun("2027-01-06 09:00:00");
    // By this date the first run's reminder has fired, so the start below meets a delivered one
    // instead of a pending one.
    EXPECT_EQ(NotificationService::Default().CheckScheduledNotificationStatus(10000), NotificationStatus::Delivered);
    Start({Reminder(10000)});
    EXPECT_EQ(NotificationService::Default().CheckScheduledNotificationStatus(10000), NotificationStatus::Scheduled);
    EXPECT_EQ(Local().Schedule().at(10000).notification.fireTime.Text(), "2027-01-07 09:00:00");
}

TEST_F(NotificationManagerTest, AFixedDateFiresAtItsHourOfTheNextDay) {
    NewRun("2027-01-04 23:50:00");
    const std::shared_ptr<Notification> evening = Reminder(10001, {{"Tonight", {}}});
    // The day is still the one after the start, but the time comes from here: a start on 4 January
    // at 23:50 gives 5 January at 20:30.
    evening->fireTime = {.useFixedDate = true, .hour = 20, .minute = 30};
    // One without messages is not sent; the others still are.
    Start({Reminder(10000, {}), evening});

    ASSERT_EQ(Local().Schedule().size(), 1u);
    const LocalNotification& sent = Local().Schedule().at(10001).notification;
    EXPECT_EQ(sent.fireTime.Text(), "2027-01-05 20:30:00");
    // A title without any texts is still sent, with an empty text.
    EXPECT_EQ(sent.text, "");
}

TEST_F(NotificationManagerTest, AScheduleFileThatCannotBeReadIsSetAside) {
    // The JSON breaks off in the middle. Its bytes must survive unchanged under the new name while
    // the service goes on with an empty schedule and takes the reminder.
    WriteBytes(folder / LocalFiles::kNotificationsFile, "{\"notifications\": [oops");
    Start({Reminder(10000)});
    EXPECT_EQ(ReadBytes(folder / "notifications.json.unreadable"), "{\"notifications\": [oops");
    EXPECT_EQ(Local().Schedule().size(), 1u);
}

}  // namespace
