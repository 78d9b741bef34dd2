#include "foodbase/FoodTableAhead.h"

#include "foodbase/FoodFileReader.h"
#include "foodbase/TextFile.h"

#include <utility>

void FoodTableAhead::parse(QByteArray bytes)
{
    m_bytes = std::move(bytes);
    m_table = std::async(std::launch::async, [bytes = m_bytes] { return FoodFileReader(QString()).parse(bytes); });
}

std::optional<FoodTable> FoodTableAhead::take(const QString& path)
{
    if (!m_table.valid())
        return std::nullopt;
    std::optional<FoodTable> table = m_table.get();
    const QByteArray expected = std::exchange(m_bytes, {});
    const TextFile::BytesResult file = TextFile::readBytes(path, FoodFileReader::kMaxBytes);
    if (!file.ok || file.bytes != expected)
        return std::nullopt;
    return table;
}
