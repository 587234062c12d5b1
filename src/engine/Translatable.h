// SPDX-License-Identifier: GPL-3.0-or-later
// Marks an English text that the window shows in the user's language. The lower layers
// hold plain strings and know nothing of translations; `lupdate` collects every
// TRANSLATABLE("Context", "text") as it collects Qt's QT_TRANSLATE_NOOP, and the window
// looks the text up under the same context. Everywhere else the English text stands.
#pragma once

#define TRANSLATABLE(context, text) text
