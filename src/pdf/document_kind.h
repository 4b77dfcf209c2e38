#pragma once
// The three documents of this system, recognised from their own text: the transfer switch
// specification (.TSP), the option report (.OPT) and the generator set specification (.GSP).
// A print job reaches us as bare bytes, so this is what names a PDF and gives it its title.

#include <string>
#include <string_view>
#include <vector>

namespace planka::pdf {

enum class DocumentKind { TransferSwitch, OptionReport, GensetSpecification, Other };

// The lines of the first page (code page 437, no line ends) decide: the option report opens with
// its letter-spaced heading and the PROJECT line, the generator set specification ends its first
// page with "page 1 of 6", the transfer switch specification with "PAGE 1".
DocumentKind recogniseKind(const std::vector<std::string>& firstPageLines);

// The file name extension of the kind ("TSP", "OPT", "GSP"; "DOC" for anything else).
std::string_view kindCode(DocumentKind kind);

// What the document is, for a title: "Option report", ...
std::string_view kindName(DocumentKind kind);

// The project named on the PROJECT line of an option report, without trailing blanks; empty for
// other kinds.
std::string projectOf(DocumentKind kind, const std::vector<std::string>& firstPageLines);

}  // namespace planka::pdf
