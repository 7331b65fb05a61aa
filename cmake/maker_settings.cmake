# Everything about the maker, in one place: the desktop program and the web
# page both take their details from here.
set(VORELLE_APPLICATION_TITLE "Vorelle V1.0  Vorelle developers 2026" CACHE STRING "Application title")
set(VORELLE_MAKER_LINE "Vorelle developers, 2026" CACHE STRING "The maker's line in the status bar")
set(VORELLE_APP_ID "org.example.Vorelle" CACHE STRING "Reverse-DNS application id")
set(VORELLE_WEB_ADDRESS "https://vorelle.example.org" CACHE STRING "The maker's web address")
set(VORELLE_EMAIL "vorelle@example.org" CACHE STRING "The maker's e-mail address")
set(VORELLE_MAKER_NOTICE "Vorelle developers, 2026." CACHE STRING "The maker's notice in the About text")
set(VORELLE_CONTACT_EMAILS "vorelle@example.org, help@example.org" CACHE STRING "Two contact e-mail addresses")
set(VORELLE_PAYMENT_1 "ExamplePay:  R100000000000,  Z200000000000" CACHE STRING "First payment line")
set(VORELLE_PAYMENT_2 "SamplePay:  4100000000000000" CACHE STRING "Second payment line")
