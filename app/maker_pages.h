#pragma once

#include <QUrl>

// The maker's web pages that the title bar and the settings page open in the
// user's browser.
namespace maker_pages {

QUrl product_page();
QUrl customer_service_page();
QUrl social_media_page();

} // namespace maker_pages
