#pragma once
// The fixed wording of the transfer switch specification: the body lines of pages 1 and 2
// (lines 4 to 58 each), the head of page 3 (lines 4 to 13) and the paragraphs of the execution
// section. An empty string is an empty line.

#include <span>
#include <string_view>

namespace planka::transfer::wording {

std::span<const std::string_view> pageOneBody();
std::span<const std::string_view> pageTwoBody();
std::span<const std::string_view> pageThreeHead();
std::span<const std::string_view> installation();  // three lines
std::span<const std::string_view> siteTests();     // eight lines

}  // namespace planka::transfer::wording
