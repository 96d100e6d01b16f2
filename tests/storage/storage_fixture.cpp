#include "storage_fixture.h"

#include "app/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

QString repeated(const QString& item, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(item);
    return items.join(QLatin1Char(','));
}

storage_fixture::storage_fixture()
    : saved_data_folder_(data_folder)
{
    data_folder = dir_.path() + QStringLiteral("/ZQ_VOLMIRA_J9");
}

storage_fixture::~storage_fixture()
{
    data_folder = saved_data_folder_;
}

QString storage_fixture::path(const QString& relative) const
{
    return data_folder + relative;
}

QByteArray storage_fixture::file(const QString& relative) const
{
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void storage_fixture::put(const QString& relative, const QByteArray& content) const
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}
