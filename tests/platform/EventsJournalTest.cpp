#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "platform/LocalServicesFixture.h"

namespace {

class EventsJournalTest : public LocalServicesTest {
protected:
    std::filesystem::path EventsPath() const { return folder / "events.jsonl"; }
    std::string OnFile() const { return ReadBytes(EventsPath()); }

    /// A purchase as the game makes one: the coins and their event in the same frame.
    void Spend(int gold, int number) {
        KeyValueStore::Current().SetInt("GOLD", gold);
        EventsFile::ForRun().Append(fmt::format(R"({{"kind": "event", "name": "spend", "number": {}}})", number));
    }
};

std::string Line(int number) {
    return fmt::format("{{\"kind\": \"event\", \"name\": \"spend\", \"number\": {}}}\n", number);
}

// The events go to the file only once the save holds what they tell of: not while the frame runs, not while the
// save fails; and when the file alone cannot take them, they wait in the save, for this run or the next start to
// write them once.
TEST_F(EventsJournalTest, EventsFollowTheSaveThatHoldsWhatTheyTellAndAreWrittenOnce) {
    Spend(250, 1);
    EXPECT_EQ(OnFile(), "") << "before the frame's save";
    Step();
    EXPECT_EQ(OnFile(), Line(1));
    Step();
    EXPECT_FALSE(KeyValueStore::Current().Has(EventsFile::kUnwrittenKey));

    // The store's disk is full: the event waits with the coins, and both land once there is room.
    KeyValueStore::Current().LimitFileSize(1);
    Spend(200, 2);
    KeyValueStore::Current().SetString("bought", std::string(64 * 1024, 'x'));
    Run(2);
    EXPECT_EQ(OnFile(), Line(1));
    EXPECT_EQ(EventsFile::ForRun().Lines().size(), 2u) << "still told to those who ask";
    KeyValueStore::Current().LimitFileSize(int64_t{1} << 30);
    Run(1.1);
    EXPECT_EQ(OnFile(), Line(1) + Line(2));

    // The events file cannot be written while the store can, as when the game stops between the two: the event
    // waits in the save, and the next start writes it, once.
    std::filesystem::rename(EventsPath(), folder / "aside");
    std::filesystem::create_directory(EventsPath());
    Spend(150, 3);
    Run(0.5);
    EXPECT_EQ(Log::CountRecent("the events wait in the save"), 1);
    NewRun();
    std::filesystem::remove(EventsPath());
    std::filesystem::rename(folder / "aside", EventsPath());
    EXPECT_EQ(KeyValueStore::Current().GetInt("GOLD", 0), 150);
    EventsFile::ForRun();
    Step(2);
    EXPECT_EQ(OnFile(), Line(1) + Line(2) + Line(3));
    NewRun();
    EventsFile::ForRun();
    Step(2);
    EXPECT_EQ(OnFile(), Line(1) + Line(2) + Line(3)) << "a second start finds it written";

    // The run ends between frames: the store's last save takes the event, and the next start writes it.
    Spend(100, 4);
    NewRun();
    EventsFile::ForRun();
    Step(2);
    EXPECT_EQ(OnFile(), Line(1) + Line(2) + Line(3) + Line(4));
    EXPECT_EQ(KeyValueStore::Current().GetInt("GOLD", 0), 100);
}

// A device that takes nothing, as a full disk: the log's lines reach the terminal instead, and the events' failure
// is told once, not for every line.
TEST_F(EventsJournalTest, WhatAFullDiskCannotTakeIsToldOnTheTerminalAndOnce) {
    Log::OpenFile("/dev/full");
    testing::internal::CaptureStderr();
    Log::Error("first words on a full disk");
    EventsFile full(std::filesystem::path("/dev/full"));
    full.Append(Line(1));
    full.Append(Line(2));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("first words on a full disk"));
    EXPECT_EQ(Log::CountRecent("Could not write to /dev/full"), 1);
}

}  // namespace
