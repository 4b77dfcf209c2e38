#pragma once
// Where a verb's document goes: standard output, or with "-o FILE" a file written all or
// nothing through the programs' own writer (a temporary file beside it, renamed over it when
// complete), so that a full disk never leaves half a document or destroys the old one. An
// existing file is kept unless "--force" is given, and then only a regular file is replaced: a
// symbolic link is written through to the file it leads to when that is a regular file the user
// could replace himself, and never replaced by a file. A name of a stream (/dev/stdout,
// /dev/fd/N: output_stream.h) is that stream. A document never replaces a file it is made from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments/verb_arguments.h"

namespace planka::cli {

struct DocumentOutput {
  std::string file;  // empty (no -o) or "-": standard output
  bool force = false;

  // The descriptor written to when the name stands for a stream ("" and "-" for standard
  // output), or nothing for a file.
  std::optional<int> stream() const;
  bool toStandardOutput() const { return stream().has_value(); }
};

// Adds "-o,--output FILE" and "--force" to a verb, bound to `output`.
void addDocumentOutputOptions(VerbArguments& verb, DocumentOutput& output);

// Writes the whole document; CommandError "FILE: reason" (or "standard output: reason") when
// it cannot, with nothing written to the file. `inputs` are the files the document is made from
// ("-" is standard input): an output that is one of them (the same file on the same device,
// whatever the name or link it is reached by) is refused before anything is written.
void writeDocument(const DocumentOutput& output, std::string_view bytes,
                   const std::vector<std::string>& inputs = {});

// A PDF is binary and would garble a terminal: a usage error "a PDF is not for the terminal:
// give GIVE" when `output` is a stream and that is a terminal.
void refusePdfOnTerminal(const DocumentOutput& output, const std::string& give);

// The bytes to standard output, every one of them; CommandError when the output refuses them.
void writeStandardOutput(std::string_view bytes);

// The bytes to the file at `path`, whole or not at all, through the programs' writer; a failure
// is CommandError "NAMED: reason", `named` being what the user gave (the file, or its folder).
void writeFileWhole(const std::string& path, std::string_view bytes, const std::string& named);

}  // namespace planka::cli
