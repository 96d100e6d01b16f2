/*
 * Appends changes to one list and replays it from a given position, so the entries have to keep
 * their order.
 */
#include "keys/name_changes.h"

#include <algorithm>

void name_changes::renamed(const QString& name, const QString& new_name)
{
    changes_.append({ name, new_name });
}

void name_changes::removed(const QString& name)
{
    changes_.append({ name, QString() });
}

QString name_changes::followed(QString name, int since) const
{
    // Each match feeds the next step: A to B, then B to C, gives C. A removal ends the walk.
    for (int i = std::max(since, 0); i < changes_.size() && !name.isEmpty(); ++i)
        if (name == changes_.at(i).first)
            name = changes_.at(i).second;
    return name;
}

QVector<QPair<QString, QString>> name_changes::renames_since(int since) const
{
    QVector<QPair<QString, QString>> renames;
    for (int i = std::max(since, 0); i < changes_.size(); ++i)
        if (!changes_.at(i).second.isEmpty())
            renames.append(changes_.at(i));
    return renames;
}
