#include "sizing/job/job_file.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "sizing/documents/configuration_file.h"
#include "sizing/job/job_file_error.h"
#include "sizing/job/job_file_writers.h"
#include "sizing/job/job_from_tree.h"
#include "sizing/job/job_numbers.h"
#include "sizing/job/json_job_tree.h"
#include "sizing/job/saved_job_conversion.h"
#include "sizing/job/toml_job_tree.h"

namespace planka::sizing {
namespace {

using Kind = JobFileError::Kind;

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The lines of a text, without their ends (CR LF, LF or CR); at most `limit` of them.
std::vector<std::string_view> linesOf(std::string_view text, std::size_t limit) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size() && lines.size() < limit) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  return lines;
}

// The number items of a saved configuration and their names, as the configuration reader
// names them: lines 4 to 10, then the step, quantity and horsepower of each load.
constexpr std::array<const char*, 7> kNumberItems{
    "volts and phase choice", "voltage dip choice", "fuel choice", "altitude", "temperature",
    "lighting load",          "load count"};

bool isNumberItem(std::string_view line) { return plainNumber(line).has_value(); }

// True when the content has the shape of a saved configuration: at least four lines, and each
// of lines 4 to 10 that it has a number, as the file utility writes them.
bool hasConfigurationShape(std::string_view content) {
  const std::vector<std::string_view> lines = linesOf(content, 10);
  if (lines.size() < 4) return false;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    if (!isNumberItem(lines[i])) return false;
  }
  return true;
}

std::string quotedLine(std::string_view line) {
  std::string text(line.substr(0, 20));
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  return "\"" + text + (line.size() > 20 ? "...\"" : "\"");
}

// Every number item the file has must be a number: the configuration reader would take the
// text "daemon:x:1:1" as 0, and a file that is no configuration would pass for one.
void requireNumberItems(std::string_view content) {
  const std::vector<std::string_view> lines = linesOf(content, 10 + 5 * MaxLoadLines);
  for (std::size_t i = 3; i < lines.size() && i < 10; ++i) {
    if (!isNumberItem(lines[i])) {
      throw JobFileError(Kind::DamagedConfiguration, "line " + std::to_string(i + 1) + ": " +
                                                         kNumberItems[i - 3] + " " +
                                                         quotedLine(lines[i]) + " is not a number");
    }
  }
  for (std::size_t i = 10; i < lines.size(); ++i) {
    const std::size_t item = (i - 10) % 5;  // 0 code, 1 description, 2 step, 3 quantity, 4 hp
    if (item < 2 || isNumberItem(lines[i])) continue;
    static constexpr std::array<const char*, 3> kLoadItems{"step", "quantity", "horsepower"};
    throw JobFileError(Kind::DamagedConfiguration, "line " + std::to_string(i + 1) + ": load " +
                                                       std::to_string((i - 10) / 5 + 1) + " " +
                                                       kLoadItems[item - 2] + " " +
                                                       quotedLine(lines[i]) + " is not a number");
  }
}

Job configurationJob(std::string content) {
  requireNumberItems(content);
  std::string refusal;
  std::optional<SavedJob> saved = readConfigurationFile(std::move(content), &refusal);
  if (!saved) throw JobFileError(Kind::DamagedConfiguration, refusal);
  return jobOfSavedJob(*saved);
}

// A byte that no text file holds.
bool isBinary(std::string_view content) { return content.find('\0') != std::string_view::npos; }

std::string_view withoutByteOrderMark(std::string_view content) {
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  return content;
}

char firstSignificant(std::string_view content) {
  for (char c : content) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c;
  }
  return '\0';
}

// True when some line of the content sets a job key ("volts = ...") or opens a [[load]] table:
// a TOML job, even one with a syntax error elsewhere.
bool looksLikeTomlJob(std::string_view content) {
  for (std::string_view line : linesOf(content, kJobFileLimit)) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.starts_with("[[load]]") || line.starts_with("[[ load ]]")) return true;
    for (const std::string& key : jobKeys()) {
      if (!line.starts_with(key)) continue;
      std::string_view rest = line.substr(key.size());
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
      if (rest.starts_with("=")) return true;
    }
  }
  return false;
}

JobFileContent fromTree(const JobValue& tree, JobFileFormat format) {
  return {jobFromTree(tree), format};
}

}  // namespace

std::string_view jobFileFormatName(JobFileFormat format) {
  switch (format) {
    case JobFileFormat::Configuration:
      return "GSC";
    case JobFileFormat::Toml:
      return "TOML";
    case JobFileFormat::Json:
      return "JSON";
  }
  return "GSC";
}

std::optional<JobFileFormat> jobFileFormatOfName(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of('/');
  const std::string_view base =
      slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = base.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  const std::string extension = lowered(base.substr(dot + 1));
  if (extension == "gsc") return JobFileFormat::Configuration;
  if (extension == "toml") return JobFileFormat::Toml;
  if (extension == "json") return JobFileFormat::Json;
  return std::nullopt;
}

JobFileContent readJobFileContent(std::string content, std::string_view fileName) {
  const std::optional<JobFileFormat> named = jobFileFormatOfName(fileName);
  if (isBinary(content)) {
    throw JobFileError(Kind::NotAJob, "not a job file (it holds binary data)");
  }
  if (hasConfigurationShape(content)) {
    return {configurationJob(std::move(content)), JobFileFormat::Configuration};
  }
  const std::string_view text = withoutByteOrderMark(content);
  const char first = firstSignificant(text);
  if (first == '{') return fromTree(jsonJobTree(text), JobFileFormat::Json);
  if (first == '[' && nlohmann::json::accept(text.begin(), text.end())) {
    throw JobFileError(Kind::NotAJob, "not a job file (a JSON list, not a table of job keys)");
  }
  if (named == JobFileFormat::Toml || looksLikeTomlJob(text)) {
    return fromTree(tomlJobTree(text), JobFileFormat::Toml);
  }
  if (named == JobFileFormat::Configuration) {
    return {configurationJob(std::move(content)), JobFileFormat::Configuration};
  }
  if (named == JobFileFormat::Json) return fromTree(jsonJobTree(text), JobFileFormat::Json);
  throw JobFileError(Kind::NotAJob,
                     text.empty() ? "not a job file (it is empty)"
                                  : "not a job file (neither a saved configuration nor a TOML or "
                                    "JSON job)");
}

std::string jobFileBytes(const Job& job, JobFileFormat format) {
  switch (format) {
    case JobFileFormat::Configuration: {
      const SavedJob saved = savedJobOf(job);
      return writeConfigurationFile(saved.configuration, saved.loads);
    }
    case JobFileFormat::Toml:
      return tomlOfJob(job);
    case JobFileFormat::Json:
      return jsonOfJob(job);
  }
  return tomlOfJob(job);
}

}  // namespace planka::sizing
