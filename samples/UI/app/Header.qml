import PublicPackage as Shared

Shared.Header {}
