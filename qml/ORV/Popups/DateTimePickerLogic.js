.pragma library

// The arithmetic of the date and time picker's wheels, apart from the page so
// that it can be tested on its own. Months are 0 (January) to 11; time
// formats: 0 24 h, 1 am/pm, 2 24 h without seconds, 3 am/pm without seconds;
// picker types: 0 date, 1 time, 2 date and time.

var firstYear = 2000
var lastYear = 2099

function daysInMonth(year, month) {
    return new Date(year, month + 1, 0).getDate()
}

// The day to keep when the month or the year changes: the same day, or the
// last day of a shorter month.
function clampedDay(day, year, month) {
    return Math.min(day, daysInMonth(year, month))
}

function isHalfDay(timeFormat) {
    return timeFormat === 1 || timeFormat === 3
}

function hasSeconds(timeFormat) {
    return timeFormat === 0 || timeFormat === 1
}

function hourCount(timeFormat) {
    return isHalfDay(timeFormat) ? 12 : 24
}

// The hour wheel's text at a position: 00 to 23, or 01 to 12.
function hourText(position, timeFormat) {
    return pad2(isHalfDay(timeFormat) ? position + 1 : position)
}

// The hour wheel's position for an hour of 0 to 23.
function hourPosition(hour, timeFormat) {
    if (!isHalfDay(timeFormat))
        return hour
    var shown = hour % 12
    return (shown === 0 ? 12 : shown) - 1
}

// The half-day wheel's position: 1 from 12 o'clock on, else 0.
function halfDayPosition(hour) {
    return hour >= 12 ? 1 : 0
}

// The hour of 0 to 23 that the wheels show.
function composedHour(hourPos, halfDayPos, timeFormat) {
    if (!isHalfDay(timeFormat))
        return hourPos
    if (halfDayPos % 2 === 0) {
        var morning = hourPos + 1
        return morning === 12 ? 0 : morning
    }
    var afternoon = hourPos + 13
    return afternoon === 24 ? 12 : afternoon
}

// The value the wheels show, starting from the proposed one: the date from
// the date wheels (date pickers), the time from the time wheels (time
// pickers); a date-only picker clears the time, formats without seconds
// clear the seconds.
function compose(proposed, pickerType, timeFormat, wheels) {
    var result = new Date(proposed.getTime())
    if (pickerType !== 1) {
        result.setDate(1)
        result.setFullYear(wheels.year + firstYear)
        result.setMonth(wheels.month)
        result.setDate(wheels.day + 1)
    }
    if (pickerType === 0) {
        result.setHours(0, 0, 0, 0)
    } else {
        result.setHours(composedHour(wheels.hour, wheels.halfDay, timeFormat), wheels.minute,
                        hasSeconds(timeFormat) ? wheels.second : 0, 0)
    }
    return result
}

function pad2(value) {
    return value < 10 ? "0" + value : "" + value
}
