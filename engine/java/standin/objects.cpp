// The stand-in VM's Java objects (strings, classes, throwables) and method
// signatures.
#include <algorithm>
#include <cstring>

#include "engine/java/standin/standin_vm.h"

namespace engine {
namespace standin {

// All three factories start from a default JavaObject and set kind plus the fields that kind uses,
// so kind has to be looked at before text, className or message means anything.
ObjectPtr makeString(std::u16string text) {
    auto object = std::make_shared<JavaObject>();
    object->kind = JavaObject::Kind::String;
    object->text = std::move(text);
    return object;
}

ObjectPtr makeClass(std::string className) {
    auto object = std::make_shared<JavaObject>();
    object->kind = JavaObject::Kind::Class;
    object->className = std::move(className);
    return object;
}

ObjectPtr makeThrowable(std::string className, std::string message) {
    auto object = std::make_shared<JavaObject>();
    object->kind = JavaObject::Kind::Throwable;
    object->className = std::move(className);
    object->message = std::move(message);
    return object;
}

// The path is taken by value, so the caller's string keeps its slashes: "java/lang/Object" comes
// back as "java.lang.Object".
std::string dotted(std::string path) {
    std::replace(path.begin(), path.end(), '/', '.');
    return path;
}

// An empty message drops the colon too, leaving just the dotted class name.
std::string describe(const JavaObject& throwable) {
    std::string text = dotted(throwable.className);
    if (!throwable.message.empty()) text += ": " + throwable.message;
    return text;
}

// Reduces a signature to one code per type: "(I[JLjava/lang/String;)V" gives I, L, L and the
// result V. On false, arguments may already hold the codes read so far, so use the outputs only
// after true.
bool parseSignature(const std::string& signature, std::vector<char>& arguments, char& result) {
    arguments.clear();
    // The shortest valid signature is "()V", three characters.
    if (signature.size() < 3 || signature[0] != '(') return false;
    std::size_t i = 1;
    auto readType = [&](char& code, bool allowVoid) {
        if (i >= signature.size()) return false;
        std::size_t dims = 0;
        while (i < signature.size() && signature[i] == '[') {
            ++dims;
            ++i;
        }
        if (i >= signature.size()) return false;
        const char c = signature[i];
        if (c == 'L') {
            const std::size_t end = signature.find(';', i);
            // Refuses a class type without its semicolon, and the empty name in "L;".
            if (end == std::string::npos || end == i + 1) return false;
            i = end + 1;
            code = 'L';
            return true;
        }
        // V passes only as a plain result, never as an argument or array element.
        if (std::strchr("ZBCSIJFD", c) || (c == 'V' && allowVoid && dims == 0)) {
            ++i;
            // An array is an object whatever it holds, so "[I" yields L.
            code = dims > 0 ? 'L' : c;
            return true;
        }
        return false;
    };
    while (i < signature.size() && signature[i] != ')') {
        char code = 0;
        if (!readType(code, false)) return false;
        arguments.push_back(code);
    }
    if (i >= signature.size()) return false;
    ++i;  // ')'
    if (!readType(result, true)) return false;
    // Leftover text fails the parse, as in "()VI".
    return i == signature.size();
}

const char* resultKindName(char code) {
    switch (code) {
        case 'V': return "Void";
        case 'Z': return "Boolean";
        case 'B': return "Byte";
        case 'C': return "Char";
        case 'S': return "Short";
        case 'I': return "Int";
        case 'J': return "Long";
        case 'F': return "Float";
        case 'D': return "Double";
        default: return "Object";
    }
}

}  // namespace standin
}  // namespace engine
