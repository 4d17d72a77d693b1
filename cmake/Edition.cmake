# What tells one partner's edition from another's.
set(PAVILO_PARTNER_CODE "pavilo" CACHE STRING "Partner code of this edition")
set(PAVILO_ENV_URL "http://127.0.0.1:18080/" CACHE STRING "Base address of the environment server, ending in /")
set(PAVILO_PARTNER_SITE "https://pavilo.example/" CACHE STRING "Web address of the partner's site")
set(PAVILO_COPYRIGHT "Copyright © PAVILO. All rights reserved." CACHE STRING "Copyright line of the settings tab")
set(PAVILO_APP_ID "com.kestrane.pavilo" CACHE STRING "Application id, as the servers know it")
set(PAVILO_PREV_APP_NAME
    "com.kestrane.pavilo.beta;com.kestrane.pavilo.lite;com.kestrane.pavilo.viewer;com.kestrane.pavilo.caster"
    CACHE STRING "Package identifiers of earlier editions, removed at start")
