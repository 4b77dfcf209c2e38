#pragma once
// A sized job as JSON: the configuration, the loads as the sizing leaves them, the totals and
// every option with all the figures the option viewer shows, each figure as a number and the
// viewer's texts (cooling, start mode, requirement, note) beside them. Written as a stream, a
// job at a time, in the bytes the JSON library's dump(2) gives for the same document.

#include <nlohmann/json.hpp>
#include <string>

#include "cli/formats/json_stream.h"
#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

// The job's object, written into `json` as its next value.
void writeSizedJobJson(JsonStream& json, const SizedJob& sized, const sizing::ModelData& models);

// The same object as a JSON value.
nlohmann::ordered_json sizedJobJson(const SizedJob& sized, const sizing::ModelData& models);

// The document of a whole call, {"jobs": [...]} with the jobs in the order given, written into
// `out` a job at a time (the caller takes the bytes out between jobs), then a line end. Nothing
// at all when no job was added.
class SizingJsonDocument {
 public:
  explicit SizingJsonDocument(std::string& out) : out_(out), json_(out) {}
  void add(const SizedJob& sized, const sizing::ModelData& models);
  void finish();

 private:
  std::string& out_;
  JsonStream json_;
  bool started_ = false;
};

}  // namespace planka::cli
