// The app's persistent key-value settings (the music and effect switches).
//
// Values are typed: bool, whole number, float or text. They live in
// "settings.xml" in the writable folder, which is read once when the store is
// first used and rewritten atomically on every change, so a value that was
// set survives a restart and a crash mid-write leaves the previous file whole.
// A missing file reads as empty; a corrupt one reads as empty too, is logged
// and kept aside as "settings.xml.corrupt" for a look later.
//
// A getter returns its default when the key is absent or holds another type
// (the latter is logged). Main thread only.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.xml";

    static SettingsStore* getInstance();
    // Forgets the in-memory values; the next getInstance reads the file
    // again (what a restart does).
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    std::size_t getKeyCount() const { return values_.size(); }
    // Full path of the file the store reads and writes.
    const std::string& getFilePath() const { return filePath_; }

private:
    using Value = std::variant<bool, int, float, std::string>;

    SettingsStore();
    void load();
    void set(const std::string& key, Value value);
    bool save() const;
    const Value* find(const std::string& key, std::size_t typeIndex) const;

    std::map<std::string, Value> values_;
    std::string filePath_;
};

}  // namespace engine
