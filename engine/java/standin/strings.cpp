// The stand-in VM's Java strings: making them, reading their characters in
// UTF-16 or modified UTF-8, and counting characters handed out until released.
#include <algorithm>
#include <cstring>

#include "engine/base/utf8.h"
#include "engine/java/standin/standin_vm.h"
#include "engine/java/utf16_text.h"

namespace engine {
namespace standin {

std::string toModifiedUtf8(const std::u16string& text) {
    // Each UTF-16 unit on its own (a surrogate pair as two three-byte halves),
    // and U+0000 as two bytes, so the text holds no zero byte.
    std::string out;
    for (char16_t unit : text) {
        if (unit == 0) {
            out += "\xC0\x80";
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

bool fromModifiedUtf8(const char* text, std::u16string& out) {
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char c = *p;
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
            p += 1;
        } else if ((c & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80) {
            out += static_cast<char16_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if ((c & 0xF0) == 0xE0 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            out += static_cast<char16_t>(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        } else {
            return false;  // four-byte forms and stray bytes are not modified UTF-8
        }
    }
    return true;
}

ObjectPtr stringOf(JNIEnv* env, jstring text, const char* function) {
    auto& I = impl();
    std::string problem;
    ObjectPtr object;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        object = I.resolve(stateOf(env), text, function, problem);
    }
    if (object && object->kind != JavaObject::Kind::String) {
        problem = std::string(function) + ": not a string";
        object.reset();
    }
    if (!object && problem.empty()) problem = std::string(function) + ": null string";
    if (!problem.empty()) I.reportMisuse(problem);
    return object;
}

namespace {

jstring JNICALL envNewString(JNIEnv* env, const jchar* units, jsize length) {
    if (!enter(env, "NewString")) return nullptr;
    auto& I = impl();
    if (length < 0 || (length > 0 && !units)) {
        I.reportMisuse("NewString: bad characters or length");
        return nullptr;
    }
    std::u16string text(units, units + length);
    std::lock_guard<std::mutex> lock(I.mutex);
    return static_cast<jstring>(I.newReference(makeString(std::move(text)), stateOf(env)));
}

jstring JNICALL envNewStringUTF(JNIEnv* env, const char* utf) {
    if (!enter(env, "NewStringUTF") || !utf) return nullptr;
    auto& I = impl();
    std::u16string text;
    if (!fromModifiedUtf8(utf, text)) {
        // A checking VM rejects this too: four-byte UTF-8 is not JNI's UTF.
        I.reportMisuse("NewStringUTF: input is not modified UTF-8");
        bool ignored = false;
        text = utf8ToUtf16(utf, &ignored);
    }
    std::lock_guard<std::mutex> lock(I.mutex);
    return static_cast<jstring>(I.newReference(makeString(std::move(text)), stateOf(env)));
}

jsize JNICALL envGetStringLength(JNIEnv* env, jstring text) {
    if (!enter(env, "GetStringLength")) return 0;
    ObjectPtr object = stringOf(env, text, "GetStringLength");
    return object ? static_cast<jsize>(object->text.size()) : 0;
}

void JNICALL envGetStringRegion(JNIEnv* env, jstring text, jsize start, jsize length, jchar* out) {
    if (!enter(env, "GetStringRegion")) return;
    ObjectPtr object = stringOf(env, text, "GetStringRegion");
    if (!object) return;
    const auto size = static_cast<jsize>(object->text.size());
    if (start < 0 || length < 0 || start > size - length) {
        auto& I = impl();
        std::lock_guard<std::mutex> lock(I.mutex);
        I.setPending(stateOf(env), "java/lang/StringIndexOutOfBoundsException", "GetStringRegion");
        return;
    }
    std::copy(object->text.begin() + start, object->text.begin() + start + length, out);
}

jsize JNICALL envGetStringUTFLength(JNIEnv* env, jstring text) {
    if (!enter(env, "GetStringUTFLength")) return 0;
    ObjectPtr object = stringOf(env, text, "GetStringUTFLength");
    return object ? static_cast<jsize>(toModifiedUtf8(object->text).size()) : 0;
}

// Characters handed out until their Release call, counted as held.
const void* holdCharacters(JNIEnv* env, const void* data, std::size_t bytes, jboolean* isCopy) {
    auto& I = impl();
    std::unique_ptr<char[]> copy(new char[bytes]);
    std::memcpy(copy.get(), data, bytes);
    const void* key = copy.get();
    if (isCopy) *isCopy = JNI_TRUE;
    std::lock_guard<std::mutex> lock(I.mutex);
    stateOf(env)->heldCharacters[key] = std::move(copy);
    return key;
}

void releaseCharacters(JNIEnv* env, const void* chars, const char* function) {
    if (!enter(env, function, true)) return;
    auto& I = impl();
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        found = stateOf(env)->heldCharacters.erase(chars) > 0;
    }
    if (!found) I.reportMisuse(std::string(function) + ": characters not handed out or released already");
}

const char* JNICALL envGetStringUTFChars(JNIEnv* env, jstring text, jboolean* isCopy) {
    if (!enter(env, "GetStringUTFChars")) return nullptr;
    ObjectPtr object = stringOf(env, text, "GetStringUTFChars");
    if (!object) return nullptr;
    const std::string utf = toModifiedUtf8(object->text);
    return static_cast<const char*>(holdCharacters(env, utf.c_str(), utf.size() + 1, isCopy));
}

void JNICALL envReleaseStringUTFChars(JNIEnv* env, jstring, const char* chars) {
    releaseCharacters(env, chars, "ReleaseStringUTFChars");
}

const jchar* JNICALL envGetStringChars(JNIEnv* env, jstring text, jboolean* isCopy) {
    if (!enter(env, "GetStringChars")) return nullptr;
    ObjectPtr object = stringOf(env, text, "GetStringChars");
    if (!object) return nullptr;
    std::vector<jchar> units(object->text.begin(), object->text.end());
    units.push_back(0);
    return static_cast<const jchar*>(holdCharacters(env, units.data(), units.size() * sizeof(jchar), isCopy));
}

void JNICALL envReleaseStringChars(JNIEnv* env, jstring, const jchar* chars) {
    releaseCharacters(env, chars, "ReleaseStringChars");
}

}  // namespace

void installStringFunctions(JNINativeInterface_& table) {
    table.NewString = envNewString;
    table.GetStringLength = envGetStringLength;
    table.GetStringChars = envGetStringChars;
    table.ReleaseStringChars = envReleaseStringChars;
    table.NewStringUTF = envNewStringUTF;
    table.GetStringUTFLength = envGetStringUTFLength;
    table.GetStringUTFChars = envGetStringUTFChars;
    table.ReleaseStringUTFChars = envReleaseStringUTFChars;
    table.GetStringRegion = envGetStringRegion;
}

}  // namespace standin
}  // namespace engine
