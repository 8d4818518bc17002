package com.mervo.server.services;

import com.mervo.server.Access;
import com.mervo.server.Backend;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Service;
import com.mervo.server.http.HttpError;
import com.mervo.server.http.Response;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;

/**
 * Serves content patches from a folder. To publish one, copy its files and its "patcher.toc" to
 * patches/production/VERSION/android in the server's folder.
 */
public final class PatchService implements Service {
    private final Path folder;

    public PatchService(Backend backend) {
        folder = backend.folder().resolve("patches").toAbsolutePath().normalize();
    }

    @Override
    public void addRoutes(Router router) {
        router.get("/patches/{file...}", Access.PUBLIC, this::download);
    }

    public Path folderFor(String appVersion) {
        return folder.resolve(Path.of("production", appVersion, "android"));
    }

    private Response download(Request request) {
        try {
            Path file = folder.resolve(request.path("file")).normalize();
            request.permitIf(file.startsWith(folder));
            return new Response(200, "application/octet-stream", Files.readAllBytes(file));
        } catch (IOException | InvalidPathException e) {
            throw HttpError.notFound();
        }
    }
}
