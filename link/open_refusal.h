#pragma once

// Why a keyboard that is plugged in could not be opened: this user may not
// use the device (no udev rule yet), or another program holds it.
enum class open_refusal { none, no_access, busy };
