#include "engine/platform/settings_store.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"

namespace engine {

namespace {

std::unique_ptr<SettingsStore> g_instance;

// Index of each type in SettingsStore::Value, and its element name in the file.
constexpr std::size_t kBool = 0, kInteger = 1, kFloat = 2, kString = 3;
const char* const kTypeNames[] = {"bool", "int", "float", "string"};

bool parseInteger(const char* text, int& out) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool parseFloat(const char* text, float& out) {
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string formatFloat(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    return buf;
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    if (!g_instance) {
        g_instance.reset(new SettingsStore());
        g_instance->load();
    }
    return g_instance.get();
}

void SettingsStore::destroyInstance() { g_instance.reset(); }

SettingsStore::SettingsStore() : filePath_(FileUtils::getInstance()->getWritablePath() + kFileName) {}

void SettingsStore::load() {
    std::error_code ec;
    if (!std::filesystem::exists(filePath_, ec)) {
        log("SettingsStore: no settings file yet at \"%s\", starting empty", filePath_.c_str());
        return;
    }
    if (!std::filesystem::is_regular_file(filePath_, ec)) {
        log("SettingsStore: \"%s\" is not a file; starting empty", filePath_.c_str());
        return;
    }
    const std::string text = FileUtils::getInstance()->getStringFromFile(filePath_);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    const pugi::xml_node root = doc.child("settings");
    if (!parsed || !root) {
        const std::string aside = filePath_ + ".corrupt";
        std::filesystem::rename(filePath_, aside, ec);
        log("SettingsStore: settings file \"%s\" is corrupt (%s), starting empty; kept as \"%s\"", filePath_.c_str(),
            parsed ? "no <settings> element" : parsed.description(), ec ? "(could not move it)" : aside.c_str());
        return;
    }
    for (const pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        const std::string type = entry.name();
        const pugi::xml_attribute keyAttribute = entry.attribute("key");
        const std::string key = keyAttribute.value();
        const char* text = entry.text().get();
        bool ok = keyAttribute && !key.empty();
        if (ok && type == kTypeNames[kBool]) {
            const std::string word = text;
            ok = word == "true" || word == "false";
            if (ok) values_[key] = (word == "true");
        } else if (ok && type == kTypeNames[kInteger]) {
            int value = 0;
            ok = parseInteger(text, value);
            if (ok) values_[key] = value;
        } else if (ok && type == kTypeNames[kFloat]) {
            float value = 0.0f;
            ok = parseFloat(text, value);
            if (ok) values_[key] = value;
        } else if (ok && type == kTypeNames[kString]) {
            values_[key] = std::string(text);
        } else {
            ok = false;
        }
        if (!ok) log("SettingsStore: skipped a bad <%s> entry for key \"%s\"", type.c_str(), key.c_str());
    }
}

const SettingsStore::Value* SettingsStore::find(const std::string& key, std::size_t typeIndex) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (it->second.index() != typeIndex) {
        log("SettingsStore: key \"%s\" holds a %s, not a %s; using the default", key.c_str(),
            kTypeNames[it->second.index()], kTypeNames[typeIndex]);
        return nullptr;
    }
    return &it->second;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Value* v = find(key, kBool);
    return v ? std::get<bool>(*v) : defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Value* v = find(key, kInteger);
    return v ? std::get<int>(*v) : defaultValue;
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) const {
    const Value* v = find(key, kFloat);
    return v ? std::get<float>(*v) : defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const Value* v = find(key, kString);
    return v ? std::get<std::string>(*v) : defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }
void SettingsStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }
void SettingsStore::setFloatForKey(const std::string& key, float value) { set(key, value); }
void SettingsStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void SettingsStore::set(const std::string& key, Value value) {
    if (key.empty()) {
        log("SettingsStore: refused a value with an empty key");
        return;
    }
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    if (!save()) log("SettingsStore: the change of \"%s\" is kept for this run only", key.c_str());
}

bool SettingsStore::save() const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("settings");
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child(kTypeNames[value.index()]);
        entry.append_attribute("key").set_value(key.c_str());
        std::string text;
        switch (value.index()) {
            case kBool: text = std::get<bool>(value) ? "true" : "false"; break;
            case kInteger: text = std::to_string(std::get<int>(value)); break;
            case kFloat: text = formatFloat(std::get<float>(value)); break;
            default: text = std::get<std::string>(value); break;
        }
        entry.text().set(text.c_str());
    }
    std::ostringstream out;
    doc.save(out, "  ");
    return FileUtils::getInstance()->writeStringToFile(out.str(), filePath_);
}

}  // namespace engine
