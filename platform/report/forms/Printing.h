#pragma once
// Printing a laid-out report on a printer of any resolution.

#include "platform/report/Document.h"

class QPrinter;
class QWidget;

namespace zel::report {

// Sets the printer to the report's paper and orientation, full page, 96 dpi
// where the printer allows it, and the document's title.
void preparePrinter(const Document& document, QPrinter& printer);

// Prints the pages of the printer's page range (every page when it has
// none) on a printer already set up; false when the printer refused.
bool printDocument(const Document& document, QPrinter& printer);

// Asks for the printer and the pages with the print dialog, then prints.
// False when the planner cancelled or the printer refused.
bool printWithDialog(const Document& document, QWidget* parent);

}  // namespace zel::report
