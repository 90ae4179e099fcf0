/*
 * Takes an address apart by strict rules and answers questions about its host from the result.
 * parse checks characters, scheme, authority, host and port and gives up at the first misfit;
 * isWebAddress, hostOf and isInsideDomain rest on its answer. containsScheme, isPackageName and
 * percentEncoded work on the raw text without parsing. No call leaves state behind for the next.
 */
#include "engine/network/web_address.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace web_address {

namespace {

// The cast matters: std::tolower is undefined for negative values other than EOF, and a plain char
// above 0x7f can be negative.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), lower);
    return text;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Letters, digits, "-", "_" and "." (after lower-casing).
bool isPlainHost(const std::string& host) {
    if (host.empty()) return false;
    for (char c : host) {
        if (!isLetter(c) && !isDigit(c) && c != '-' && c != '_' && c != '.') return false;
    }
    return host.find("..") == std::string::npos && host.front() != '.';
}

// Expects lower-cased text, since only a to f pass as hex letters. Brackets and characters are
// checked, the grouping is not.
bool isIpv6Literal(const std::string& host) {
    if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
    for (std::size_t i = 1; i + 1 < host.size(); ++i) {
        const char c = host[i];
        if (!isDigit(c) && !(c >= 'a' && c <= 'f') && c != ':' && c != '.') return false;
    }
    return true;
}

bool isPort(const std::string& port) {
    if (port.size() > 5) return false;
    return std::all_of(port.begin(), port.end(), isDigit);
}

}  // namespace

bool parse(const std::string& address, Parts& parts) {
    for (char c : address) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = lowered(address.substr(0, colon));
    if (scheme != "http" && scheme != "https") return false;
    // When this matches, the text has at least colon + 3 characters, so start is a valid position
    // for substr even if nothing follows.
    if (address.compare(colon + 1, 2, "//") != 0) return false;

    const std::size_t start = colon + 3;
    const std::size_t query = address.find_first_of("?#", start);
    // Some readers take "\" for "/" and others do not; refuse what they would disagree on.
    if (address.find('\\', start) < query) return false;
    const std::size_t end = std::min(address.find('/', start), query);
    std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t at = authority.rfind('@');
    if (at != std::string::npos) authority.erase(0, at + 1);

    std::string host;
    std::string port;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(0, close + 1);
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            port = rest.substr(1);
        }
        host = lowered(host);
        if (!isIpv6Literal(host)) return false;
    } else {
        const std::size_t portColon = authority.find(':');
        host = lowered(authority.substr(0, portColon));
        if (portColon != std::string::npos) port = authority.substr(portColon + 1);
        if (!host.empty() && host.back() == '.') host.pop_back();
        if (!isPlainHost(host)) return false;
    }
    if (!isPort(port)) return false;
    // Reached only when every check has passed, so a refused address leaves the caller's parts
    // untouched.
    parts.scheme = scheme;
    parts.host = host;
    return true;
}

bool isWebAddress(const std::string& address) {
    Parts parts;
    return parse(address, parts);
}

std::string hostOf(const std::string& address) {
    Parts parts;
    return parse(address, parts) ? parts.host : std::string();
}

bool isInsideDomain(const std::string& address, const std::string& domain) {
    std::string wanted = lowered(domain);
    if (!wanted.empty() && wanted.front() == '.') wanted.erase(0, 1);
    if (!wanted.empty() && wanted.back() == '.') wanted.pop_back();
    if (wanted.empty()) return false;
    Parts parts;
    if (!parse(address, parts)) return false;
    const std::string& host = parts.host;
    if (host == wanted) return true;
    // The size test keeps the subtractions from wrapping and demands a character before the dot.
    // For "example.com" (11), "shop.example.com" (16) matches from 5 and has "." at 4, so it is
    // inside; "myexample.com" (13) also ends in the domain but has "y" at 1, so it is not.
    return host.size() > wanted.size() + 1 && host.compare(host.size() - wanted.size(), wanted.size(), wanted) == 0 &&
           host[host.size() - wanted.size() - 1] == '.';
}

bool containsScheme(const std::string& address, const std::string& scheme) {
    if (scheme.empty()) return false;
    return lowered(address).find(lowered(scheme)) != std::string::npos;
}

bool isPackageName(const std::string& id) {
    if (id.empty() || id.size() > 255) return false;
    // True at the start and after each dot, where a letter must follow: "a..b" fails at the second
    // dot, "a." at the final return.
    bool segmentStart = true;
    for (char c : id) {
        if (c == '.') {
            if (segmentStart) return false;
            segmentStart = true;
            continue;
        }
        if (segmentStart ? !isLetter(c) : !(isLetter(c) || isDigit(c) || c == '_')) return false;
        segmentStart = false;
    }
    return !segmentStart;
}

std::string percentEncoded(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so the shift gives an index from 0 to 15: byte 0xC3 becomes "%C3". A "%" is
        // itself encoded, so encoding twice changes the text again.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (isLetter(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace web_address
}  // namespace engine
