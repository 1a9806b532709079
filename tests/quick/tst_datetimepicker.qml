import QtQuick 2.12
import QtTest 1.2
import "qrc:/ORV/Popups/DateTimePickerLogic.js" as Logic

// The arithmetic of the date and time picker's wheels.
TestCase {
    name: "DateTimePickerWheels"

    function test_dayWheelFollowsMonthAndYear_data() {
        return [
            { tag: "31 January to February 2024", day: 31, year: 2024, month: 1, expected: 29 },
            { tag: "31 January to February 2023", day: 31, year: 2023, month: 1, expected: 28 },
            { tag: "31 March to April", day: 31, year: 2023, month: 3, expected: 30 },
            { tag: "15 March to April", day: 15, year: 2023, month: 3, expected: 15 },
            { tag: "29 February 2000", day: 29, year: 2000, month: 1, expected: 29 },
            { tag: "29 February 2100", day: 29, year: 2100, month: 1, expected: 28 }
        ]
    }
    function test_dayWheelFollowsMonthAndYear(data) {
        compare(Logic.clampedDay(data.day, data.year, data.month), data.expected)
    }

    function test_halfDayHours_data() {
        return [
            { tag: "12 before noon", position: 11, halfDay: 0, hour: 0 },
            { tag: "12 after noon", position: 11, halfDay: 1, hour: 12 },
            { tag: "01 after noon", position: 0, halfDay: 1, hour: 13 },
            { tag: "01 before noon", position: 0, halfDay: 0, hour: 1 },
            { tag: "11 after noon", position: 10, halfDay: 1, hour: 23 }
        ]
    }
    function test_halfDayHours(data) {
        compare(Logic.composedHour(data.position, data.halfDay, 1), data.hour)
        compare(Logic.composedHour(data.position, data.halfDay, 3), data.hour)
        // The wheels start where the hour puts them.
        compare(Logic.hourPosition(data.hour, 1), data.position)
        compare(Logic.halfDayPosition(data.hour), data.halfDay)
    }

    function test_twentyFourHours() {
        compare(Logic.hourCount(0), 24)
        compare(Logic.hourCount(1), 12)
        compare(Logic.hourText(0, 0), "00")
        compare(Logic.hourText(11, 1), "12")
        compare(Logic.composedHour(17, 1, 0), 17)
        compare(Logic.hourPosition(17, 2), 17)
    }

    function test_composition() {
        var proposed = new Date(2024, 0, 31, 13, 5, 9)
        var wheels = { year: 24, month: 1, day: 28, hour: 7, halfDay: 1, minute: 30, second: 45 }
        // Date only: the time is cleared.
        compare(Logic.compose(proposed, 0, 0, wheels), new Date(2024, 1, 29, 0, 0, 0))
        // Time only without seconds: the date stays, the seconds are 0.
        compare(Logic.compose(proposed, 1, 2, wheels), new Date(2024, 0, 31, 7, 30, 0))
        // Date and time in the half-day format.
        compare(Logic.compose(proposed, 2, 1, wheels), new Date(2024, 1, 29, 20, 30, 45))
    }
}
