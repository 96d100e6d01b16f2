/*
 * Reads the macro and pattern folders on disk and wraps the results in the JSON text sent to the
 * companion app. Listing and formatting are separate steps: the caller takes the names or the
 * count from one function and passes them to the matching reply function. Nothing is cached, so
 * each call sees the folders as they are then.
 */
#include "companion_replies.h"

#include "app/globals.h"
#include "storage/data_paths.h"
#include "storage/ini_values.h"
#include "storage/macro_names.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCompanionReplies, "z9.app.companion.replies", QtInfoMsg)

namespace companion_replies {

namespace {

// The indented JSON text made one line: every run of blanks and line breaks,
// in the names too, becomes one blank.
QString reply_text(const QString& field, const QJsonValue& value)
{
    const QJsonObject reply{{QStringLiteral("Data"), QJsonObject{{field, value}}}};
    return QString::fromUtf8(QJsonDocument(reply).toJson()).simplified();
}

} // namespace

QStringList macro_names()
{
    const QStringList names = macro_entry_names();
    qCDebug(lcCompanionReplies) << "macro entries" << names.size();
    return names;
}

int pattern_count()
{
    const QStringList entries = folder_entries(profile_file_path(current_profile_name, QStringLiteral("/lightfile/pattern")));
    qCDebug(lcCompanionReplies) << "pattern entries" << entries.size();
    return entries.size();
}

QString macro_name_reply(const QStringList& names)
{
    return reply_text(QStringLiteral("Macro_name"), names.join(QLatin1Char(',')));
}

QString pattern_count_reply(int count)
{
    return reply_text(QStringLiteral("Pattern_count"), count);
}

bool is_listed_macro(const QString& name)
{
    // The path check comes first, so a name with a separator is turned down without reading the
    // folder. The comparison is exact, including case.
    return is_safe_path_name(name) && macro_names().contains(name);
}

} // namespace companion_replies
