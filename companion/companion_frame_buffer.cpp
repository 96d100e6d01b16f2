/*
 * Cuts each read at its "&" bytes, joins the first piece to the text earlier reads left in
 * pending_, and keeps the tail for the next call.
 */
#include "companion/companion_frame_buffer.h"

#include "companion/companion_log.h"

QList<QByteArray> companion_frame_buffer::append(const QByteArray& read)
{
    const int zero = read.indexOf('\0');
    const QByteArray bytes = zero >= 0 ? read.left(zero) : read;

    QList<QByteArray> frames;
    int start = 0;
    for (int end = bytes.indexOf('&'); end >= 0; end = bytes.indexOf('&', start)) {
        const int length = end - start;
        // This "&" also ends a frame being discarded, so the next one is accepted again. Exactly
        // 65536 bytes still pass.
        if (discarding_ || pending_.size() + length > max_frame_bytes) {
            qCDebug(lcCompanion) << "append() dropped a frame over" << max_frame_bytes << "bytes";
            discarding_ = false;
        } else {
            frames.append(pending_ + bytes.mid(start, length));
        }
        // Only the first frame of a read continues earlier text.
        pending_.clear();
        start = end + 1;
    }

    if (!discarding_)
        pending_ += bytes.mid(start);
    if (pending_.size() > max_frame_bytes) {
        qCDebug(lcCompanion) << "append() dropped" << pending_.size() << "bytes without \"&\"";
        pending_.clear();
        discarding_ = true;
    }
    return frames;
}
