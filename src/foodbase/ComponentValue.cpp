#include "foodbase/ComponentValue.h"

#include "foodbase/TextRules.h"

std::optional<ComponentValue> ComponentValue::fromText(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text == u"-")
        return ComponentValue{};
    // The size first: the case-blind comparison costs more than the rest of a "< x" cell.
    if (text.size() == 6 && text.compare(u"traces", Qt::CaseInsensitive) == 0)
        return ComponentValue{Kind::Traces, 0.0};
    if (text.startsWith(u'<')) {
        const QStringView limit = text.mid(1).trimmed();
        if (!TextRules::isNumber(limit))
            return std::nullopt;
        return ComponentValue{Kind::Below, TextRules::leadingNumber(limit)};
    }
    if (!TextRules::isNumber(text))
        return std::nullopt;
    return ComponentValue{Kind::Number, TextRules::leadingNumber(text)};
}
