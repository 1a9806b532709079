import QtQuick 2.12
import QtTest 1.2
import ORV.Core 1.0
import ORV.Controls 1.0

// The kit's tab bars over a tab button model declared in QML.
Item {
    width: 480
    height: 272

    TabButtonModel {
        id: tabs
        TabButtonEntry { text: "abc"; key: "AlphaLetters" }
        TabButtonEntry { text: "?!@"; key: "AlphaSpecialChars" }
        TabButtonEntry { text: "1+)"; key: "Numeric" }
    }
    TabbarHorizontal {
        id: bar
        width: 480
        tabModelGeneric: tabs
    }
    TabButtonModel {
        id: verticalTabs
        TabButtonEntry { text: "One"; key: "one" }
        TabButtonEntry { text: "Two"; key: "two" }
    }
    TabbarVertical {
        id: column
        y: 80
        tabModelGeneric: verticalTabs
        currentIndex: 1
    }

    TestCase {
        name: "Tabbars"
        when: windowShown

        function test_aDeclaredModelCountsItsTabsAndNeighbours() {
            compare(tabs.visibleButtons, 3)
            compare(tabs.currentIndex, 0)
            compare(tabs.content[1].prevIsCurrent, true)
            compare(findChild(bar, "tab_AlphaLetters").width, 160)
        }

        function test_aTappedTabBecomesCurrent() {
            mouseClick(findChild(bar, "tab_Numeric"))
            compare(bar.currentIndex, 2)
            compare(tabs.currentIndex, 2)
            compare(bar.selectedKey, "Numeric")
            compare(findChild(bar, "tab_AlphaLetters").checked, false)
            compare(tabs.content[1].nextIsCurrent, true)
            tabs.setTabVisible(1, false)
            tryCompare(findChild(bar, "tab_AlphaLetters"), "width", 240)
            tabs.setTabVisible(1, true)
        }

        function test_aBarDeclaredWithACurrentIndexSelectsItAtStart() {
            compare(verticalTabs.currentIndex, 1)
            compare(findChild(column, "tab_two").checked, true)
        }
    }
}
