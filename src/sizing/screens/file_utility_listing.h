#pragma once
// How the directory listing of the file utility lays the names out: several to a row, each in a
// 16-column cell, a longer name in as many cells as it needs, rows no wider than 79 columns.

#include <string>
#include <vector>

namespace planka::file_utility {

std::vector<std::string> directoryListingRows(const std::vector<std::string>& names);

}  // namespace planka::file_utility
