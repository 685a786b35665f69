#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonValue.h"

/// One setting of the settings file, declared once, as a constant, by the code that reads it: its name, its
/// default, what it may be and a line of help.
///
///     const IntSetting kCoinsAtStart("coins_at_start", 300, 0, 100000, "coins in a fresh wallet");
///
/// It reads as its default until the file is read, and whenever the file leaves it out or gives it a value of the
/// wrong type or out of range (which `Settings::Load` logs).
class Setting {
public:
    Setting(std::string key, std::string help);
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    virtual ~Setting();

    const std::string& Key() const { return key_; }
    const std::string& Help() const { return help_; }
    /// What it may be and its default, as the help lists it: "auto, low or high; auto when not set".
    virtual std::string Describe() const = 0;
    /// None when the value will do, else what is wrong with it: "must be auto, low or high".
    virtual std::optional<std::string> Check(const JsonValue& value) const = 0;

    /// Every setting declared in the program, in no set order.
    static const std::vector<const Setting*>& All();
    /// For `Settings::Load`: the values from the file that passed, by key. They belong to the run.
    static void UseValues(std::map<std::string, JsonValue, std::less<>> values);

protected:
    /// The run's value from the file, when it gave one that passed `Check`.
    const JsonValue* FromFile() const;

private:
    std::string key_;
    std::string help_;
};

class BoolSetting : public Setting {
public:
    BoolSetting(std::string key, bool otherwise, std::string help);
    bool Get() const;
    std::string Describe() const override;
    std::optional<std::string> Check(const JsonValue& value) const override;

private:
    bool default_;
};

/// A whole number from `min` to `max`, both included.
class IntSetting : public Setting {
public:
    IntSetting(std::string key, int otherwise, int min, int max, std::string help);
    int Get() const;
    std::string Describe() const override;
    std::optional<std::string> Check(const JsonValue& value) const override;

private:
    int default_, min_, max_;
};

/// A number from `min` to `max`, both included.
class FloatSetting : public Setting {
public:
    FloatSetting(std::string key, float otherwise, float min, float max, std::string help);
    float Get() const;
    std::string Describe() const override;
    std::optional<std::string> Check(const JsonValue& value) const override;

private:
    float default_, min_, max_;
};

/// One of a few words.
class WordSetting : public Setting {
public:
    WordSetting(std::string key, std::string otherwise, std::initializer_list<std::string_view> words,
                std::string help);
    const std::string& Get() const;
    bool Is(std::string_view word) const { return Get() == word; }
    std::string Describe() const override;
    std::optional<std::string> Check(const JsonValue& value) const override;

private:
    std::string WordList() const;

    std::string default_;
    std::vector<std::string> words_;
};

/// Any text, such as an application key.
class TextSetting : public Setting {
public:
    TextSetting(std::string key, std::string otherwise, std::string help);
    const std::string& Get() const;
    std::string Describe() const override;
    std::optional<std::string> Check(const JsonValue& value) const override;

private:
    std::string default_;
};
