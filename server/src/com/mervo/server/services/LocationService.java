package com.mervo.server.services;

import com.mervo.server.Access;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Service;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;
import java.util.Locale;

/** Tells a device its address and country. Every caller is on this machine, so the machine's country is theirs. */
public final class LocationService implements Service {
    private static final String FALLBACK_COUNTRY = "US";

    @Override
    public void addRoutes(Router router) {
        router.get("/location/ip", Access.PUBLIC, LocationService::locate);
    }

    private static Response locate(Request request) {
        String address = request.query("address");
        String country = Locale.getDefault().getCountry();
        return Response.ok(Json.object("ip", address.isEmpty() ? "127.0.0.1" : address, "countryCode",
                (country.isEmpty() ? FALLBACK_COUNTRY : country).toLowerCase(Locale.ROOT)));
    }
}
