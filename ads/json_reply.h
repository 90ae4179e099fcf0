// A server's reply read as JSON: exactly one JSON document, optionally
// surrounded by white space (space, tab, line feed, carriage return), with a
// UTF-8 byte-order mark at the very start skipped. Anything else after the
// document, a NUL byte included, makes the reply unreadable: the text is
// taken by its length, never up to its first NUL.
//
// Every reader of what a server sends parses through here, so they all agree
// on what counts as a reply. The parse is iterative: no nesting in a reply
// can exhaust the stack. Pure: any thread.
#pragma once

#include <rapidjson/document.h>

#include <string>

namespace json_reply {

// True, with `document` holding the value, when `text` is one JSON document
// as above. On false `problem`, when given, says what is wrong and where.
bool parse(const std::string& text, rapidjson::Document& document, std::string* problem = nullptr);

}  // namespace json_reply
