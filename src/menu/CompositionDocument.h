// The composition reports laid out as rich text in Times New Roman, ready to be shown, printed or
// written as a PDF: each paragraph of CompositionReport in its size, colour, alignment and tabs.
#pragma once

#include "menu/CompositionReport.h"

class QTextDocument;

namespace CompositionDocument {

// Each builder first empties the document.
void build(QTextDocument& document, const QList<ReportParagraph>& paragraphs);
void buildFoodReport(QTextDocument& document, const FoodReport& food, const ReportColumns& columns);
void buildMenuReport(QTextDocument& document, const MenuReport& menu, const QString& date,
                     const ReportColumns& columns);

} // namespace CompositionDocument
