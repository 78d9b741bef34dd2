#include "multisearch/ConditionFile.h"

#include "foodbase/RecordLine.h"
#include "foodbase/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace ConditionFile {

namespace {

// Far more than the 61 components a list can name; a bigger file is not a condition list.
constexpr qint64 kMaxFileBytes = 1 << 20;
constexpr int kFieldCount = 5;

QString describe(const QString& path, int line, const QString& reason)
{
    QString text = QDir::toNativeSeparators(path);
    if (line > 0)
        text += u", ligne %1"_qs.arg(line);
    return text + u" :\r\n"_qs + reason;
}

} // namespace

QString write(const QString& path, const QList<Condition>& conditions)
{
    QString text;
    for (const Condition& condition : conditions)
        text += RecordLine::write(condition.fields());
    return TextFile::writeAtomically(path, text);
}

ReadResult read(const QString& path)
{
    ReadResult result;
    if (QFileInfo(path).size() > kMaxFileBytes) {
        result.error = describe(path, 0, u"Ce fichier est trop grand pour être une liste de conditions."_qs);
        return result;
    }
    const TextFile::ReadResult file = TextFile::read(path);
    if (!file.ok) {
        result.error = describe(path, 0, file.error);
        return result;
    }
    const QStringList lines = TextFile::splitLines(file.text);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList pieces = lines[i].split(u';');
        if (pieces.size() <= kFieldCount) {
            result.errorLine = i + 1;
            result.error = describe(path, i + 1, u"La ligne ne contient pas les cinq champs d'une condition."_qs);
            return result;
        }
        Condition condition{pieces[0], pieces[1], pieces[2], pieces[3], pieces[4], pieces.mid(kFieldCount).join(u';')};
        if (!condition.component()) {
            result.errorLine = i + 1;
            result.error =
                describe(path, i + 1, u"La colonne (%1) ne désigne aucun constituant."_qs.arg(condition.colonne));
            return result;
        }
        result.conditions << condition;
    }
    return result;
}

} // namespace ConditionFile
