// The privacy policy: a card that opens the online version in the system browser, with its address,
// over the policy's text in Russian or English by the interface language. The title and the card's
// label follow every interface language.
import QtQuick
import QtQuick.Controls
import Vintari

Item {
    id: screen
    objectName: "privacyPolicyScreen"

    // The AppLanguage of the current settings.
    property var language
    property var onBack: null
    // Given by the shell: whether the page is the current one.
    property bool isCurrent: true
    // The page's NavEntry, given by the shell; the content keeps its scroll in it.
    property var entry: null

    readonly property var strings: LocalStrings.strings
    readonly property bool hasLanguage: language !== undefined && language !== null

    TrackScreenView {
        screen: "PrivacyPolicy"
        active: screen.isCurrent
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.background
    }

    Item {
        id: topBar
        objectName: "privacyTopBar"
        width: parent.width
        height: 64

        PressClickable {
            id: backButton
            objectName: "screenBack"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 24
            Accessible.role: Accessible.Button
            onClicked: if (typeof screen.onBack === "function") screen.onBack()

            Icon {
                anchors.centerIn: parent
                name: "arrow_back"
                autoMirror: true
                color: Theme.colorScheme.onSurface
            }
        }

        StyledText {
            objectName: "screenTitle"
            anchors.left: backButton.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: screen.strings.privacyPolicy
            textStyle: Theme.typography.titleLarge
            elide: Text.ElideRight
            color: Theme.colorScheme.onSurface
        }
    }

    KeptScroll {
        flickable: flick
        entry: screen.entry
    }

    Flickable {
        id: flick
        objectName: "privacyContent"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: content
            x: 16
            width: flick.width - 32
            topPadding: 16
            bottomPadding: 16
            spacing: 16

            PressClickable {
                objectName: "privacyOnlineCard"
                width: parent.width
                height: cardColumn.implicitHeight + 32
                radius: 12
                onClicked: MenuActions.openUrl(PrivacyPolicyTexts.url)

                Rectangle {
                    width: parent.width
                    height: parent.height
                    radius: 12
                    color: Theme.colorScheme.surfaceVariant

                    Column {
                        id: cardColumn
                        x: 16
                        y: 16
                        width: parent.width - 32

                        StyledText {
                            objectName: "privacyOnlineLabel"
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: screen.hasLanguage ? PrivacyPolicyTexts.openOnlineLabel(screen.language) : ""
                            textStyle: Theme.typography.bodyLarge
                            color: Theme.colorScheme.primary
                        }
                        StyledText {
                            objectName: "privacyOnlineAddress"
                            width: parent.width
                            wrapMode: Text.WrapAnywhere
                            text: PrivacyPolicyTexts.url
                            textStyle: Theme.typography.bodySmall
                            color: Theme.colorScheme.onSurfaceVariant
                        }
                    }
                }
            }

            // Russian or English in every layout: aligned as its own script reads.
            StyledText {
                objectName: "privacyText"
                LayoutMirroring.enabled: false
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: screen.hasLanguage ? PrivacyPolicyTexts.policyText(screen.language) : ""
                textStyle: Theme.typography.bodyMedium
                verticalAlignment: Text.AlignTop
                color: Theme.colorScheme.onSurface
            }
        }
    }
}
