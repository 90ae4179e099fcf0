#include "ads/json_reply.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

namespace json_reply {

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool parse(const std::string& text, rapidjson::Document& document, std::string* problem) {
    const std::size_t start = text.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    rapidjson::MemoryStream stream(text.data() + start, text.size() - start);
    // Stops right after the document, so what follows is judged here: the
    // parser alone takes a NUL byte for the end of the text.
    document.ParseStream<rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag>(stream);
    if (document.HasParseError()) {
        if (problem) {
            *problem = std::string(rapidjson::GetParseError_En(document.GetParseError())) + " at byte " +
                       std::to_string(start + document.GetErrorOffset());
        }
        return false;
    }
    for (std::size_t at = start + stream.Tell(); at < text.size(); ++at) {
        if (!isWhiteSpace(text[at])) {
            if (problem) *problem = "text after the document at byte " + std::to_string(at);
            document.SetNull();
            return false;
        }
    }
    return true;
}

}  // namespace json_reply
