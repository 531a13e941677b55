import QtQuick
import PublicPackage
import "../Panel_ScanitPage" as Scan

Page {
    color: Theme.smoke

    Scan.DownloadCard {}
}
