#include "menu/MenuFile.h"

#include "foodbase/Cp1252.h"
#include "foodbase/RecordLine.h"
#include "foodbase/TextFile.h"
#include "menu/MealMenu.h"

#include <QFile>

namespace MenuFile {

QString write(const QString& path, const QList<QStringList>& rows)
{
    QString text;
    for (QStringList row : rows) {
        row.resize(MealMenu::kColumnCount); // a cell the row lacks is an empty field
        text += RecordLine::write(row);
    }
    return TextFile::writeAtomically(path, text);
}

ReadResult read(const QString& path)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        if (file.error() != QFileDevice::NoError) {
            result.error = file.errorString();
            break;
        }
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QStringList fields = RecordLine::fields(Cp1252::decode(bytes));
        if (!fields.isEmpty())
            result.rows << fields.mid(0, MealMenu::kColumnCount);
    }
    return result;
}

} // namespace MenuFile
