// Web addresses: the one reader of "may this address be fetched or opened",
// for the network service, every client and the web-view pages, and the one
// percent-encoder for text put into an address.
//
// The rule that matters: only absolute http and https addresses with a plain
// host pass at all; anything a browser or libcurl might read differently from
// us (spaces, control characters, backslashes before the query, percent signs
// or other odd characters in the host, a port that is no number) is refused
// rather than guessed at. A link counts as the maker's own only when the host
// of the parsed address is the maker's domain or one of its subdomains. The
// address text is never searched for the domain, so
// "https://evil.example/?x=zarvoworks.com" and "https://zarvoworks.com.evil.example/"
// are outside.
#pragma once

#include <cstddef>
#include <string>

namespace engine {
namespace web_address {

// Longest address the readers of server replies take (bytes).
constexpr std::size_t kLongestAddress = 2048;

struct Parts {
    std::string scheme;  // "http" or "https"
    std::string host;    // lower case, without a trailing dot; "[...]" for IPv6
};

// True, with the parts filled, for an http or https address we can read.
bool parse(const std::string& address, Parts& parts);
bool isWebAddress(const std::string& address);

// The address is a web address whose host is `domain` or a subdomain of it.
// An empty domain holds nothing.
bool isInsideDomain(const std::string& address, const std::string& domain);

// The host of a web address ("" when it is none).
std::string hostOf(const std::string& address);

// The scheme text (as "mevi-close://") appears anywhere in the address,
// whatever its case; an empty scheme never does.
bool containsScheme(const std::string& address, const std::string& scheme);

// An Android package id: dot-separated names of letters, digits and "_",
// each starting with a letter. Safe as one path segment of an address.
bool isPackageName(const std::string& id);

// The text as one path segment or query value: letters, digits and "-", ".",
// "_", "~" stay, every other byte becomes %XX (upper-case hex), so the text
// can neither add a path step nor a parameter.
std::string percentEncoded(const std::string& text);

}  // namespace web_address
}  // namespace engine
