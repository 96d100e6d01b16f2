#pragma once

#include <chrono>

class QMessageBox;

// A question that appears by itself may appear just where the user was about
// to click or what the user was about to confirm with a key: the box of a
// device that left gives way to the next device's box in the same place. So a
// box just shown takes no answer until it has been on screen long enough to
// be read: its buttons stay greyed and closing it is refused meanwhile.
void hold_answers(QMessageBox* box, std::chrono::milliseconds reading_time);

// Ends a hold at once (the box goes out of sight); nothing without one.
void release_answers(QMessageBox* box);
