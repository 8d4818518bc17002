package com.mervo.server;

import java.nio.file.Path;
import java.sql.Connection;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.SQLException;
import java.util.ArrayList;
import java.util.List;
import java.util.Optional;
import java.util.Properties;
import java.util.Set;
import java.util.function.Supplier;
import org.sqlite.JDBC;
import org.sqlite.SQLiteErrorCode;
import org.sqlite.SQLiteException;

/** One SQLite file, usable from any thread. Values always travel as "?" arguments, never inside the SQL. */
public final class Database implements AutoCloseable {
    /** Turns the current row into a value. */
    @FunctionalInterface
    public interface RowReader<T> {
        T read(ResultSet row) throws SQLException;
    }

    /** The file could not be read or written. The message names the file and says why. */
    public static final class Failure extends RuntimeException {
        private static final long serialVersionUID = 1;

        private final boolean damaged;

        Failure(Path file, SQLException cause) {
            super(file + ": " + cause.getMessage(), cause);
            damaged = cause instanceof SQLiteException sqlite
                    && DAMAGE.contains(sqlite.getResultCode().code & PRIMARY_CODE_MASK);
        }

        /** Whether the file holds something other than an intact database, as opposed to being out of reach. */
        public boolean isDamaged() {
            return damaged;
        }
    }

    private static final int PRIMARY_CODE_MASK = 0xff;
    private static final Set<Integer> DAMAGE =
            Set.of(SQLiteErrorCode.SQLITE_CORRUPT.code, SQLiteErrorCode.SQLITE_NOTADB.code);

    private final Path file;
    private final Connection connection;

    public Database(Path file) {
        this.file = file;
        try {
            connection = JDBC.createConnection(JDBC.PREFIX + file.toAbsolutePath(), new Properties());
        } catch (SQLException e) {
            throw new Failure(file, e);
        }
        try {
            // With a write-ahead log, a commit survives a killed process without waiting for the disk.
            text("PRAGMA journal_mode = WAL");
            update("PRAGMA synchronous = NORMAL");
        } catch (Failure e) {
            close();
            throw e;
        }
    }

    /** Whether SQLite's own quick check finds the file sound. */
    public boolean isIntact() {
        return text("PRAGMA quick_check").orElse("").equals("ok");
    }

    /** Runs a statement that returns no rows, and tells how many it changed. */
    public synchronized int update(String sql, Object... arguments) {
        try (PreparedStatement statement = connection.prepareStatement(sql)) {
            bind(statement, arguments);
            return statement.executeUpdate();
        } catch (SQLException e) {
            throw new Failure(file, e);
        }
    }

    public synchronized<T> List<T> list(String sql, RowReader<T> reader, Object... arguments) {
        try (PreparedStatement statement = connection.prepareStatement(sql)) {
            bind(statement, arguments);
            var values = new ArrayList<T>();
            for (ResultSet rows = statement.executeQuery(); rows.next();) {
                values.add(reader.read(rows));
            }
            return values;
        } catch (SQLException e) {
            throw new Failure(file, e);
        }
    }

    /** Empty when there is no row, or the reader makes null of it. */
    public <T> Optional<T> first(String sql, RowReader<T> reader, Object... arguments) {
        List<T> values = list(sql, reader, arguments);
        return values.isEmpty() ? Optional.empty() : Optional.ofNullable(values.get(0));
    }

    /** The first column of the first row. */
    public Optional<String> text(String sql, Object... arguments) {
        return first(sql, row -> row.getString(1), arguments);
    }

    /** The first column of the first row. */
    public Optional<Long> number(String sql, Object... arguments) {
        return first(sql, row -> row.getLong(1), arguments);
    }

    public boolean exists(String sql, Object... arguments) {
        return first(sql, row -> true, arguments).isPresent();
    }

    /** Keeps all that {@code work} writes, or nothing if it throws. Transactions nest. */
    public synchronized<T> T inTransaction(Supplier<T> work) {
        update("SAVEPOINT work");
        try {
            return work.get();
        } catch (RuntimeException | Error e) {
            update("ROLLBACK TO work");
            throw e;
        } finally {
            update("RELEASE work");
        }
    }

    @Override
    public synchronized void close() {
        try {
            connection.close();
        } catch (SQLException e) {
            throw new Failure(file, e);
        }
    }

    private static void bind(PreparedStatement statement, Object[] arguments) throws SQLException {
        for (int i = 0; i < arguments.length; i++) {
            statement.setObject(i + 1, arguments[i] instanceof Enum<?> value ? value.name() : arguments[i]);
        }
    }
}
