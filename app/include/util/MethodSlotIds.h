#pragma once
// Method ids of the twenty method slots of each method type: the hundreds
// digit is the type (1 photometric, 2 scan, 3 quantification, 4 colour), the
// last two digits count the slots from 01 to 20.

#include <QMap>
#include <QString>
#include <QStringList>

namespace util {

inline constexpr int kMethodSlotCount = 20;

// Context names of the four method parameter screens.
inline constexpr char kPhotometricParametersContext[] = "PhotometricParametersContext";
inline constexpr char kScanParametersContext[] = "ScanParametersContext";
inline constexpr char kQuantificationParametersContext[] = "QuantificationParametersContext";
inline constexpr char kColorParametersContext[] = "ColorParametersContext";

// The parameter screens' tables: slot index 0-19 to the slot's id. Empty for
// a type outside 1-4. Look an index up with value(), which gives the empty
// text for an index without an entry.
const QMap<int, QString>& methodSlotIdMap(int methodType);

// The method list's tables: the twenty ids of a type in slot order; empty for
// a type outside 1-4.
const QStringList& methodSlotIdList(int methodType);

// The method list's lookup: the id of a slot, or the empty text for a type
// outside 1-4 or a slot index outside 0-19.
QString methodSlotId(int methodType, int slotIndex);

} // namespace util
