import PublicPackage

Page {}
