#include "keys/macro_caption.h"

#include <QCoreApplication>

QString missing_macro_caption(const QString& name)
{
    return QCoreApplication::translate("home_macro_view", "%1 (missing)").arg(name);
}

QString macro_caption(const QString& name, const QStringList& macro_names)
{
    return macro_names.contains(name) ? name : missing_macro_caption(name);
}
