#pragma once
// Reading and writing the three model data files: MODELDAT.DAT (texts), MODEL.BIN (numbers) and
// RUNKW.BIN (running kW by horsepower). The readers take the file's bytes and return a whole
// table or throw Failure; the program loads each file as its own risky step.

#include <string>
#include <string_view>

#include "sizing/engine/model_data.h"

namespace planka::sizing {

inline constexpr const char* ModelTextFileName = "MODELDAT.DAT";
inline constexpr const char* ModelTableFileName = "MODEL.BIN";
inline constexpr const char* RunningKwFileName = "RUNKW.BIN";
inline constexpr int ModelTextFieldCount = 3 * ModelCount;  // 501

// Exactly 501 items (frame, setModel, voltage of each model in turn); anything after them is
// not read. Failure{code::InputPastEnd} when the file holds fewer.
ModelText readModelText(std::string content);
// MODELDAT.DAT written back: one model a line, each field quoted, CR LF line ends.
std::string encodeModelText(const ModelText& text);

// The images; Failure{code::BadImageFile} for a bad header or length (see memory_image.h).
ModelTable readModelTable(std::string_view image);
RunningKwTable readRunningKwTable(std::string_view image);
std::string encodeModelTable(const ModelTable& table);
std::string encodeRunningKwTable(const RunningKwTable& table);

// The path the loaders below read the file `name` from in `directory` ("" for the current one).
std::string modelDataPath(const std::string& directory, const char* name);

// The same from files in a directory ("" for the current one); Failure{53} for a missing file,
// and for a file that is not a regular file or is larger than file_limits::kModelDataFile.
ModelText loadModelText(const std::string& directory = {});
ModelTable loadModelTable(const std::string& directory = {});
RunningKwTable loadRunningKwTable(const std::string& directory = {});
ModelData loadModelData(const std::string& directory = {});

}  // namespace planka::sizing
