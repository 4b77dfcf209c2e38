#pragma once
// The six pages of the generator set specification, each written onto the document in turn.

#include "genspec/pages/genset_specification_input.h"
#include "genspec/pages/page_writer.h"

namespace planka::genspec {

void writeGeneralPage(PageWriter& out);                                           // page 1
void writeProductsPage(PageWriter& out, const GensetSpecificationInput& input);   // page 2
void writeGeneratorPage(PageWriter& out, const GensetSpecificationInput& input);  // page 3
void writeControllerPage(PageWriter& out);                                        // page 4
void writeAccessoriesPage(PageWriter& out);                                       // page 5
void writeExecutionPage(PageWriter& out, const GensetSpecificationInput& input);  // page 6

}  // namespace planka::genspec
