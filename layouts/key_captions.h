#pragma once

#include <QString>

// Captions of the ISO keys whose legend depends on the keyboard picture's
// language. The firmware code of such a key never depends on the language.
namespace key_captions {

// True when the ISO key's caption depends on the picture language.
bool iso_caption_by_language(int key_number);

// The caption of an ISO key for the picture language; a null string when the
// key's caption does not depend on the language. Languages without an ISO
// picture of their own (0, 7, 8 and any other) read the British captions, as
// they show the UK picture.
QString iso_caption(int key_number, int picture_language);

} // namespace key_captions
