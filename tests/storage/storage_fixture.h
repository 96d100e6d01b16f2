#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary data folder for one test function: data_folder points at it
// while the fixture lives and is restored afterwards.
class storage_fixture
{
public:
    storage_fixture();
    ~storage_fixture();

    QString path(const QString& relative) const;
    QByteArray file(const QString& relative) const;
    void put(const QString& relative, const QByteArray& content) const;
    bool valid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
    QString saved_data_folder_;
};
