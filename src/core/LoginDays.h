// Counts the calendar days since the player's first start.
#pragma once

// Sets UserProperty::LoginDays. Without a readable FirstLoginDay, today becomes the first.
void UpdateLoginData();
