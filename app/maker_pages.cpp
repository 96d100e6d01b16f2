/*
 * Returns fixed web addresses as QUrl values, built anew on each call, with no state or network
 * access.
 */
#include "maker_pages.h"

namespace maker_pages {

QUrl product_page()
{
    return QUrl(QStringLiteral("https://www.corvane.com/products/z9-ore"));
}

QUrl customer_service_page()
{
    return QUrl(QStringLiteral("https://www.corvane.com/support"));
}

QUrl social_media_page()
{
    return QUrl(QStringLiteral("https://www.facebook.com/corvane"));
}

} // namespace maker_pages
