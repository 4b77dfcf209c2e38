#include "sizing/engine/model_data_files.h"

#include <stdexcept>

#include "common/platform/failure.h"
#include "common/platform/file_limits.h"
#include "common/platform/files.h"
#include "common/platform/items_reader.h"
#include "common/text/control_bytes.h"
#include "sizing/engine/memory_image.h"

namespace planka::sizing {
namespace {

void appendQuoted(std::string& out, const std::string& field) {
  // A quoted item ends at the next quote and an item at a line end, and a Ctrl-Z ends the
  // file: a field holding one of them would not read back as written.
  if (field.find_first_of("\"\r\n\x1a") != std::string::npos) {
    throw std::invalid_argument("a model text may not hold a quote, line end or Ctrl-Z: " + field);
  }
  out += '"';
  out += field;
  out += '"';
}

// A model data file that is not a regular file, or is far larger than any of them, holds no model
// data the program can use: it is reported as a missing one, so that the user can put the right
// file in its place and try again.
std::string readModelDataFile(const std::string& path) {
  try {
    return readWholeFile(path, file_limits::kModelDataFile);
  } catch (const Failure& failure) {
    if (failure.code != code::UnusableFile) throw;
    throw Failure(code::FileNotFound, failure.what());
  }
}

}  // namespace

ModelText readModelText(std::string content) {
  ItemsReader reader(std::move(content));
  ModelText text;
  for (int r = 1; r <= ModelCount; ++r) {
    ModelTextRow& row = text.mutableRow(r);
    // Texts of the documents: a control byte in the data is taken as a blank. The rows are new
    // and empty, so each text is appended where it stays.
    for (std::string* field : {&row.frame, &row.setModel, &row.voltage}) {
      field->append(reader.nextItem());
      blankControlBytesIn(*field);
    }
  }
  return text;
}

std::string encodeModelText(const ModelText& text) {
  std::string out;
  for (int r = 1; r <= ModelCount; ++r) {
    const ModelTextRow& row = text.row(r);
    appendQuoted(out, row.frame);
    out += ',';
    appendQuoted(out, row.setModel);
    out += ',';
    appendQuoted(out, row.voltage);
    out += "\r\n";
  }
  return out;
}

ModelTable readModelTable(std::string_view image) {
  ModelTable table;
  decodeMemoryImage(image, table.values());
  return table;
}

RunningKwTable readRunningKwTable(std::string_view image) {
  RunningKwTable table;
  decodeMemoryImage(image, table.values());
  return table;
}

std::string encodeModelTable(const ModelTable& table) { return encodeMemoryImage(table.values()); }

std::string encodeRunningKwTable(const RunningKwTable& table) {
  return encodeMemoryImage(table.values());
}

std::string modelDataPath(const std::string& directory, const char* name) {
  if (directory.empty()) return name;
  return directory.back() == '/' ? directory + name : directory + "/" + name;
}

ModelText loadModelText(const std::string& directory) {
  return readModelText(readModelDataFile(modelDataPath(directory, ModelTextFileName)));
}

ModelTable loadModelTable(const std::string& directory) {
  return readModelTable(readModelDataFile(modelDataPath(directory, ModelTableFileName)));
}

RunningKwTable loadRunningKwTable(const std::string& directory) {
  return readRunningKwTable(readModelDataFile(modelDataPath(directory, RunningKwFileName)));
}

ModelData loadModelData(const std::string& directory) {
  return ModelData{loadModelText(directory), loadModelTable(directory),
                   loadRunningKwTable(directory), EngineData{}};
}

}  // namespace planka::sizing
