/*
 * Holds a non-owning pointer to the installed maker, which must outlive its use; without one,
 * pdfMaker() never returns.
 */
#include "cli/output/pdf_maker.h"

#include "cli/output/pdf_helper.h"

namespace planka::cli {
namespace {

PdfMaker* installed = nullptr;

}  // namespace

void installPdfMaker(PdfMaker& maker) { installed = &maker; }

PdfMaker& pdfMaker() {
  if (installed == nullptr) handOverToPdfHelper();
  return *installed;
}

}  // namespace planka::cli
