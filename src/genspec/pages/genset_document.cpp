/*
 * Builds the whole document in one pass: the page functions append to one PageWriter, whose footer
 * numbers follow the order of the calls, so that order is fixed.
 */
#include "genspec/pages/genset_document.h"

#include "genspec/pages/genset_pages.h"

namespace planka {

std::string buildGensetSpecification(const GensetSpecificationInput& input) {
  genspec::PageWriter out(6);
  genspec::writeGeneralPage(out);
  genspec::writeProductsPage(out, input);
  genspec::writeGeneratorPage(out, input);
  genspec::writeControllerPage(out);
  genspec::writeAccessoriesPage(out);
  genspec::writeExecutionPage(out, input);
  return out.bytes();
}

}  // namespace planka
