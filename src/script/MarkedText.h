#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vorlen {

// The routines every structured text (script lines, policies) is taken apart with. They work
// on code-page-936 bytes: a byte from 0x81 to 0xFF starts a double-byte character, so a
// match never begins on the second byte of one. Positions are 1-based byte positions; texts
// longer than INT32_MAX bytes are searched only in their first INT32_MAX bytes.

// The first character start at or after the 0-based byte index `at`, scanning forward from the
// character start `from` (0 is always one). Equal to `at` when a character starts there.
size_t nextCharacterStart(std::string_view text, size_t from, size_t at);

// The 1-based position of the first occurrence of `pattern` that begins at or after `start`
// (below 1 means the first byte) on a character boundary, or -1. An empty text or pattern
// never matches.
int findText(std::string_view text, std::string_view pattern, int start);

// At most `length` bytes from the 1-based position `start`; empty when start lies outside.
std::string midText(std::string_view text, int start, int length);

// The text between the first `left` at or after `position` and the first `right` after it.
// On return `position` is just after `right`, or 0 when either marker was not found (the
// result is then empty). Empty markers never match.
std::string textBetween(std::string_view text, std::string_view left, std::string_view right,
                        int& position);
// The same, searching from the start.
std::string textBetween(std::string_view text, std::string_view left, std::string_view right);

} // namespace vorlen
